#pragma once

// Counts the bytes the process holds from malloc and their peak, by
// standing in for malloc and its relatives. Not under a sanitizer, which
// has its own allocator: there `counting()` is false.
namespace HeapCount {

bool counting();
// Bytes held now.
long long live();
// Most bytes held since the last reset.
long long peak();
void resetPeak();

} // namespace HeapCount
