// The two heading lines that every menu and section screen starts with.
#pragma once

namespace tolvar {

class Host;

// Normal colours, cleared screen, and the program's two heading lines;
// the cursor is left at column 1 of row 4.
void DrawTitle(Host& host);

}  // namespace tolvar
