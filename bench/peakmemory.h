#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The process's peak resident memory so far, in KiB (VmHWM); 0 where the
// system does not tell.
inline long peakResidentKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}
