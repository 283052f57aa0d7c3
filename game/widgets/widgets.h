// The game's input, layout and map widgets for the scripts' screens.
#pragma once

namespace base {
class Registry;
}

namespace Game {

void DescribeInputWidgets(base::Registry& types);

}  // namespace Game
