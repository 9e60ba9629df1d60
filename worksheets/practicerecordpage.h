// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/practicerecord.h"

class QPagedPaintDevice;

// The practice record on A4 pages, to print or to save as PDF: the title
// "Übungsnachweis", the day, the formula, kind and level, then each task
// with the answers in the order given and how it ended, and the summary.
// A task never breaks across pages. False where the device takes no page.
bool printPracticeRecord(QPagedPaintDevice &device, const PracticeRecord &record);
