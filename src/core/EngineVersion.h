#pragma once

#include <QString>

/// The engine's banner line ("7-Zip (z) 24.09 (x64) : Copyright … Igor
/// Pavlov …"), from one run of `7zz` without arguments that is ended after
/// timeoutMs; empty when the engine did not start, answer in time or print
/// one.
QString engineVersion(int timeoutMs = 3000);
