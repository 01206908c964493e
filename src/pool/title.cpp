/*
 * Clears the screen and draws the heading; 44 characters from column 19 end at 62, centred on 80
 * columns.
 */
#include "pool/title.hpp"

#include "screen/host.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

void DrawTitle(Host& host) {
  NormalColors(host);
  host.Screen.Clear();
  WriteAt(host, 19, 1, "* * * * *     T  O  L  V  A  R     * * * * *");
  WriteAt(host, 12, 3, "A Program to Help Track How Individuals Make Sports Picks");
  host.Screen.GotoXY(1, 4);
}

}  // namespace tolvar
