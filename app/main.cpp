/*
 * Hands the arguments after the program name to RunProgram and returns its exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) {
    hv::tRunOptions options;
    if (argc > 1) options.arguments.assign(argv + 1, argv + argc);
    return hv::RunProgram(options);
}
