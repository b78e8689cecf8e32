// Whether the child's program runs: a page it has open would be written over a changed one when
// it ends.
#pragma once

// Looks for the mutex the book's instance guard holds while it runs, by the same name.
bool IsBookOpen();
