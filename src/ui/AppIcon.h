#pragma once

#include <QIcon>

/// Ondrale's own icon for the windows and the about box: every size rendered
/// from data/icons/ondrale.svg at build time, embedded so that a build that
/// is not installed shows it too. Empty only when the resource is missing.
QIcon appIcon();
