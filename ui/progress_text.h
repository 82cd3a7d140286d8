#pragma once
// The line that the list panel shows while a rebuild runs: what the work is doing and how
// far it got.

#include <string>

#include "ui/rebuild_worker.h"

namespace quorvel {

std::wstring ProgressLine(const RebuildProgress& progress);

}  // namespace quorvel
