#pragma once

#include <QString>

/// The engine's banner line ("7-Zip (z) 24.09 (x64) : Copyright … Igor
/// Pavlov …") in the output of `7zz` without arguments
/// (EngineCommands::banner()); empty when it holds none.
QString bannerLine(const QString &output);

/// The banner line from one run of `7zz` without arguments, waited for on
/// the calling thread and ended after timeoutMs (for the command line's
/// --version); empty when the engine did not start, answer in time or print
/// one.
QString engineVersion(int timeoutMs = 3000);
