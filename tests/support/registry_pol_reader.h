#pragma once
// A small reader of Registry.pol files for the tests, written apart from the program's
// writer: it takes the header ("PReg", version 1) and each record "[key;name;type;size;data]"
// with UTF-16LE marks and NUL-terminated names, and raises on anything else, at its offset.
#include <cstdint>
#include <string>
#include <vector>

struct PolFileRecord {
    std::string key;
    std::string name;
    std::uint32_t type = 0;
    std::string data;
    friend bool operator==(const PolFileRecord&, const PolFileRecord&) = default;
};

std::vector<PolFileRecord> ReadRegistryPol(const std::string& bytes);
