// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/viewpart.h"

// Stores the section, which stays fixed for the part's life.
ViewPart::ViewPart(Section section, QObject *parent)
    : QObject(parent)
    , m_section(section)
{
}
