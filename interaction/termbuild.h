// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The cube built term by term: the view empties, then the terms come in one
// group after another, a³, the three a²b, the three ab², b³ (or the ten
// groups of the trinomial's cube), each sliding in from outside its place,
// with a short rest between groups.
//
// Plain rules of time: the owner asks where the build stands at a moment
// (milliseconds on any steady clock) and paints that.
class TermBuild
{
public:
    static constexpr int groupCount = 4; // of (a+b)³
    static constexpr std::int64_t slideMs = 1000;
    static constexpr std::int64_t restMs = 400;
    // How far beyond its place a group starts, in model units (the cube's
    // edge is 10): outside the closed cube's sphere.
    static constexpr double startDistance = 8;

    struct Frame
    {
        // The group coming in or, in a rest, the last one come in.
        int group = 0;
        // How far that group still is from its place; 0 once it is there.
        double distance = 0;
        bool finished = false;

        // Whether the boxes of a group are in the view yet.
        bool showsGroup(int boxGroup) const { return finished || boxGroup <= group; }
        // How much farther the boxes of a group have to come in.
        double distanceOfGroup(int boxGroup) const { return !finished && boxGroup == group ? distance : 0; }
        friend bool operator==(const Frame &, const Frame &) = default;
    };

    explicit TermBuild(int groups = groupCount)
        : m_groups(groups)
    {
    }

    int groups() const { return m_groups; }

    void start(std::int64_t now);
    // The group coming in is there at once and the next one starts coming;
    // after the last group, the build is finished.
    void skip(std::int64_t now);
    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }

    // Where the build stands at `now`; a build that is not running is finished.
    Frame frameAt(std::int64_t now) const;

private:
    static constexpr std::int64_t period = slideMs + restMs;
    int m_groups = groupCount;
    std::int64_t m_start = 0;
    bool m_running = false;
};
