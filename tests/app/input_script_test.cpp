#include "app/input_script.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

namespace {

class InputScriptTest : public ProcessTest {};

TEST_F(InputScriptTest, ATextLineTypesItsWordsForTheNextFrame) {
  WriteFile("input.txt",
            "0 text Hello   there\n"
            "1 text é\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  script.ApplyDue(0);
  engine::RunFrame(1 / 60.0);
  EXPECT_EQ(engine::Input::InputString(), "Hello there");
  engine::RunFrame(1 / 60.0);
  EXPECT_EQ(engine::Input::InputString(), "");
  script.ApplyDue(1);
  engine::RunFrame(1 / 60.0);
  EXPECT_EQ(engine::Input::InputString(), "é");

  WriteFile("bad.txt", "0 text\n");
  EXPECT_ERROR(app::InputScript::Read(Path("bad.txt")), "wrong arguments for text");
}

}  // namespace
