#pragma once
// The step of each encoding, for one row. Rows whose encoding opens its own keys get the
// registry at the row's root with no key open; the others get it with the row's key open.
#include "settings/unapplied.h"

#include <optional>

class TRegistry;
struct BoundRow;

void ReadRow(TRegistry& registry, const BoundRow& row);
// Says why a marked row was not written.
std::optional<Unapplied> ApplyRow(TRegistry& registry, const BoundRow& row);
// Whether the row's control carries a change mark.
bool IsMarked(const BoundRow& row);
