// The engine's namespace, which shares the vocabulary of the base layer.
#pragma once

namespace base {
class Registry;
}

namespace engine {

using namespace base;

void DescribeEngine(Registry& types);

}  // namespace engine
