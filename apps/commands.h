// commands.h: the sub-commands of the qurvel program.
//
// Each sub-command is one entry point in a file of its own, called by main with the arguments
// that follow the program name: argv[0] is the sub-command's name, argv[1..] its operands.
// It returns the process exit status. A new sub-command adds its declaration here and one row
// to the table in main.cpp (a sub-command with a header of its own may declare it there).
#pragma once

// run [FILE]: plays a patch script from FILE, or from standard input without FILE or with "-".
// 0 when every line could be read, 1 when some could not, 2 when the script cannot be opened.
int run_main(int argc, char **argv);
