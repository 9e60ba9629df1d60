// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// One memory figure of this process from /proc/self/status, in KiB: "VmRSS:"
// (resident now) or "VmHWM:" (peak resident); -1 where the system does not tell.
inline long processMemoryKiB(const char *field)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    const std::size_t length = std::strlen(field);
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            kib = std::atol(line + length);
    std::fclose(status);
    return kib;
}

inline long residentKiB() { return processMemoryKiB("VmRSS:"); }
inline long peakResidentKiB() { return processMemoryKiB("VmHWM:"); }
