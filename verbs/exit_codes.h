#pragma once
// The verbs' exit codes, which scripts test.
namespace exit_code {
inline constexpr int Done = 0;
inline constexpr int Error = 1;
inline constexpr int Usage = 2;
// /check: the registry differs from the profile.
inline constexpr int Differs = 3;
// /apply and /check: a password is stored and was not given, or not rightly.
inline constexpr int Password = 4;
} // namespace exit_code
