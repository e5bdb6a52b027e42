// run.cpp: `qurvel run [FILE]`, the patch-script player on the terminal.
#include "commands.h"
#include "script_player.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

int run_main(int argc, char **argv) {
    if (argc > 2) {
        std::cerr << "usage: qurvel run [FILE] (qurvel run --help says more)\n";
        return 2;
    }
    if (argc < 2 || std::strcmp(argv[1], "-") == 0) {
        // Reports name standard input the way it was asked for.
        return script_player::play(std::cin, argc < 2 ? "stdin" : "-", std::cout, std::cerr);
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "qurvel run: cannot open " << argv[1] << ": " << std::strerror(errno)
                  << '\n';
        return 2;
    }
    return script_player::play(file, argv[1], std::cout, std::cerr);
}
