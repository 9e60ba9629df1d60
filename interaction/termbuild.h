// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The cube built term by term: the view empties, then the steps come one
// after another, each bringing its pieces: a³, the three a²b, the three
// ab², b³ (or the ten groups of the trinomial's cube, or the steps of a
// difference's story), each sliding in from outside its place, with a short
// rest between steps.
//
// Plain rules of time: the owner asks where the build stands at a moment
// (milliseconds on any steady clock) and paints that.
class TermBuild
{
public:
    static constexpr int stepCount = 4; // of (a+b)³
    static constexpr std::int64_t slideMs = 1000;
    static constexpr std::int64_t restMs = 400;
    // How far beyond its place a step's piece starts, in model units (the cube's
    // edge is 10): outside the closed cube's sphere.
    static constexpr double startDistance = 8;

    struct Frame
    {
        // The step coming in or, in a rest, the last one come in.
        int step = 0;
        // How far its pieces still are from their place; 0 once they are there.
        double distance = 0;
        bool finished = false;

        // Whether the pieces of a step are in the view yet.
        bool showsStep(int pieceStep) const { return finished || pieceStep <= step; }
        // How much farther the pieces of a step have to come in.
        double distanceOfStep(int pieceStep) const { return !finished && pieceStep == step ? distance : 0; }
        friend bool operator==(const Frame &, const Frame &) = default;
    };

    explicit TermBuild(int steps = stepCount)
        : m_steps(steps)
    {
    }

    int steps() const { return m_steps; }

    void start(std::int64_t now);
    // The step coming in is there at once and the next one starts coming;
    // after the last step, the build is finished.
    void skip(std::int64_t now);
    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }

    // Where the build stands at `now`; a build that is not running is finished.
    Frame frameAt(std::int64_t now) const;

private:
    static constexpr std::int64_t period = slideMs + restMs;
    int m_steps = stepCount;
    std::int64_t m_start = 0;
    bool m_running = false;
};
