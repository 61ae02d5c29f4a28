// vostral-sim [FILE]            run a scenario from FILE or standard input
// vostral-sim --check FILE...   run scenarios and compare with their "#>" lines
// vostral-sim --bless FILE...   write each command's actual output into its "#>" lines
#include "Registry.h"
#include "Scenario.h"
#include "ScriptCheck.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int RunScenario(std::istream& in) {
    vostral::sim::TSimulation simulation(std::cout);
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        try {
            simulation.Execute(line);
        } catch (const vostral::sim::TScenarioError& error) {
            std::cout.flush();
            std::cerr << "vostral-sim: line " << lineNumber << ": " << error.what() << '\n';
            return 2;
        } catch (const vostral::ERegistryException& error) {
            // As in the game, a store that cannot be read or written ends the program.
            std::cout.flush();
            std::cerr << "vostral-sim: error: " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: vostral-sim [FILE]\n"
                 "       vostral-sim --check FILE...\n"
                 "       vostral-sim --bless FILE...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The virtual clock is Unix time; its local time is UTC on every machine, so the dates in
    // the high-score tables come out the same everywhere.
    setenv("TZ", "UTC0", 1);
    tzset();
    if (argc >= 2 &&
        (std::string_view(argv[1]) == "--check" || std::string_view(argv[1]) == "--bless")) {
        if (argc < 3) return Usage();
        const bool bless = std::string_view(argv[1]) == "--bless";
        int status = 0;
        for (int i = 2; i < argc; ++i) {
            const int result = bless ? vostral::sim::BlessScript(argv[i], std::cerr)
                                     : vostral::sim::CheckScript(argv[i], std::cerr);
            if (result > status) status = result;
        }
        return status;
    }
    if (argc > 2) return Usage();
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "vostral-sim: cannot read " << argv[1] << '\n';
            return 2;
        }
        return RunScenario(file);
    }
    return RunScenario(std::cin);
}
