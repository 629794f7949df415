// The precompiled headers of the tests that see Qt: those of every test and the Qt headers the
// headless backend brings into nearly every one of them.
#pragma once

// Every test source sees these headers, including those that never asked for Qt and use words such
// as `signals` as names: Qt's keyword macros stay out (its Q_SLOTS and Q_SIGNALS spellings work).
#define QT_NO_KEYWORDS

#include "TestPrecompiled.h"

#include <QColor>
#include <QImage>
#include <QString>
