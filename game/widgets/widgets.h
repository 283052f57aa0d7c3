// The game's input, layout and scrolling widgets for the scripts' screens.
#pragma once

namespace base {
class Registry;
}

namespace Game {

void DescribeWidgets(base::Registry& types);

}  // namespace Game
