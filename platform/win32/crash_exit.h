#pragma once
// A crash ends the program with exit code 1, the code of any error. Under Wine a crashing
// process otherwise often ends with 0, which a script would take for success (a /check for
// a match); a C++ terminate or abort would end it with 3, a /check's "differs".
void ExitOneOnCrash();
