// Checks this target's sin, cos, arctan, 2^x and ln bit for bit against a table of
// arguments and correctly rounded results that the native build made with MPFR
// (tavrix_elementary_proof --table): each line "NAME ARGUMENT RESULT" in the
// hexadecimal form of Functions.h. Prints every result as this target computes it,
// marks each difference, and fails when there is one.
//
//   tavrix_elementary_bits TABLE
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Functions.h"

int main(int argc, char** argv) {
    namespace proof = tavrix::proof;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " TABLE\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << argv[1] << ": cannot read the table (the native build writes it: make elementary-table)\n";
        return 2;
    }
    long results = 0, differences = 0;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string name, argument, expected;
        fields >> name >> argument >> expected;
        const proof::Function* f = proof::FindFunction(name);
        tavrix::Extended x;
        if (f == nullptr || !proof::FromHex(argument, x)) {
            std::cerr << "malformed line: " << line << '\n';
            return 2;
        }
        const std::string got = proof::ToHex(f->Public(x));
        ++results;
        const bool differs = got != expected;
        if (differs) ++differences;
        std::cout << name << ' ' << argument << ' ' << got << (differs ? " DIFFERS from " + expected : "") << '\n';
    }
    std::cout << results << " results, " << differences << " differences\n";
    return results > 0 && differences == 0 ? 0 : 1;
}
