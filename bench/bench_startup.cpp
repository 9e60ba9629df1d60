// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program against a bare Qt window of the same size: the
// time from spawning the process to its first picture on the screen, and the
// peak resident memory to that point, as medians over several runs.
//
//   bench_startup <startup_program> <startup_bare> [runs]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Start
{
    double milliseconds = 0;
    long peakKiB = 0;
};

// Runs the program until it prints "shown <KiB>", timing it from the spawn.
bool startOnce(const char *program, Start &start)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    char *const arguments[] = {const_cast<char *>(program), nullptr};
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return false;
    }

    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while (output.find('\n') == std::string::npos && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, std::size_t(got));
    const auto shown = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    if (output.rfind("shown ", 0) != 0)
        return false;
    start.milliseconds = std::chrono::duration<double, std::milli>(shown - began).count();
    start.peakKiB = std::atol(output.c_str() + 6);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <startup_program> <startup_bare> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::vector<double> times[2], memory[2];
    for (int run = 0; run < runs; ++run)
        for (int which = 0; which < 2; ++which) { // alternating, so both see the same machine
            Start start;
            if (!startOnce(argv[1 + which], start)) {
                std::fprintf(stderr, "%s did not report its first picture\n", argv[1 + which]);
                return 1;
            }
            times[which].push_back(start.milliseconds);
            memory[which].push_back(double(start.peakKiB));
        }

    const double programMs = median(times[0]), bareMs = median(times[1]);
    const double programKiB = median(memory[0]), bareKiB = median(memory[1]);
    std::printf("Start-up to the first picture, median of %d runs (%s platform):\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  program      %7.1f ms  %8.0f KiB peak\n", programMs, programKiB);
    std::printf("  bare window  %7.1f ms  %8.0f KiB peak\n", bareMs, bareKiB);
    std::printf("  ratio        %7.2f x   %8.2f x\n", programMs / bareMs, programKiB / bareKiB);
    std::printf("Goal: at most 1.2 x the bare window on both.\n");
    return 0;
}
