/*
 * Gathers the descriptions of the runtime and of each toolkit area into one entry point for the
 * type registry. Each area's function is declared here by hand and passed to Include.
 */
#include "presentation/presentation.h"

#include "platform/base/types/registry.h"

namespace Framework {

// These must match the definitions in name, namespace and signature, or the program does not link.
// A new area needs a declaration here and an Include below.
void DescribeVirtualList(base::Registry& types);
void DescribeInputComponents(base::Registry& types);
void DescribeEffects(base::Registry& types);
void DescribeGraphics(base::Registry& types);
void DescribeModifiers(base::Registry& types);
void DescribeText(base::Registry& types);
void DescribeWidgets(base::Registry& types);
void DescribeSoundPlayer(base::Registry& types);
void DescribeTweens(base::Registry& types);
void DescribeUIUtilities(base::Registry& types);
void DescribeAdaptation(base::Registry& types);
void DescribeLocalization(base::Registry& types);

void DescribePresentation(base::Registry& types) {
  types.Include(DescribeRuntime);
  types.Include(DescribeVirtualList);
  types.Include(DescribeInputComponents);
  types.Include(DescribeEffects);
  types.Include(DescribeGraphics);
  types.Include(DescribeModifiers);
  types.Include(DescribeText);
  types.Include(DescribeWidgets);
  types.Include(DescribeSoundPlayer);
  types.Include(DescribeTweens);
  types.Include(DescribeUIUtilities);
  types.Include(DescribeAdaptation);
  types.Include(DescribeLocalization);
}

}  // namespace Framework
