#include "game/game.h"
#include "game/widgets/extend_text.h"
#include "game/widgets/rect_size_constraint.h"
#include "platform/base/text/encodings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Game;
using engine::RectTransform, engine::SceneObject;

namespace {

class LayoutWidgetsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeGame); }
  LayoutWidgetsTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }

  Ref<ExtendText> MakeText(float width) {
    auto object = SceneObject::Create("Label", &canvas->GetTransform());
    auto text = object->AddComponent<ExtendText>();
    text->SetFontSize(20);
    text->GetRectTransform().SetSizeDelta({width, 30});
    return text;
  }

  Ref<Framework::LuaManager> lua;
  Ref<engine::Canvas> canvas;
};

TEST_F(LayoutWidgetsTest, ATooWideTextKeepsTheLongestStartThatFitsWithTheSuffix) {
  auto text = MakeText(200);
  const std::string source = "Lobby of the golden dice tables  and more words after them";
  ASSERT_GT(text->GetTextLength(source), 200);
  text->SetText(source);
  const std::string shown = text->GetText();
  ASSERT_TRUE(shown.ends_with(".."));
  const std::string start = shown.substr(0, shown.size() - 2);
  EXPECT_TRUE(source.starts_with(start));
  EXPECT_NE(start.back(), ' ');
  EXPECT_LE(text->GetTextLength(shown), 200);
  // One more character of the source would not have fitted beside the suffix.
  size_t next = start.size();
  while (source[next] == ' ') ++next;
  EXPECT_GT(text->GetTextLength(source.substr(0, next + 1)), 200 - text->GetTextLength(".."));

  // What fits, to the pixel, stays whole; without the suffix nothing is shortened.
  const float exact = text->GetTextLength("Dice");
  auto fitting = MakeText(exact);
  fitting->SetText("Dice");
  EXPECT_EQ(fitting->GetText(), "Dice");
  auto plain = MakeText(50);
  plain->useSuffix = false;
  plain->SetText(source);
  EXPECT_EQ(plain->GetText(), source);
}

TEST_F(LayoutWidgetsTest, EllipsisCountsEveryCodePointAndTheSetTextIsKept) {
  auto text = MakeText(120);
  // Tags are characters like any other here, and a multi-byte text is cut between code points.
  const std::string tagged = "<color=red>ÄÖÜ 金色骰子大厅</color>";
  text->SetText(tagged);
  const std::string shown = text->GetText();
  EXPECT_TRUE(shown.starts_with("<color=")) << shown;
  EXPECT_EQ(ToValidUtf8(shown), shown);
  EXPECT_LE(text->GetTextLength(shown), 120);
  EXPECT_EQ(text->StripLength("ab   cd", text->GetTextLength("ab   c") - 0.5f), "ab");
  EXPECT_EQ(text->StripLength("", 100), "");

  // A new width alone changes nothing; the same text again is not worked out again, but after
  // an empty text it is.
  text->GetRectTransform().SetSizeDelta({1000, 30});
  text->SetText(tagged);
  EXPECT_EQ(text->GetText(), shown);
  text->SetText("");
  EXPECT_EQ(text->GetText(), "");
  text->SetText(tagged);
  EXPECT_EQ(text->GetText(), tagged);
}

TEST_F(LayoutWidgetsTest, TheFitterRoundsUpAndTheConstraintFollowsTheTargetOnceItChanges) {
  Run(R"(
    canvas = Engine.SceneObject.New("Root")
    canvas:AddComponent(Engine.Canvas)
    box = Engine.SceneObject.New("Box", canvas.transform)
    box:AddComponent(Engine.RectTransform)
    local layout = box:AddComponent(Engine.LayoutElement)
    layout.preferredHeight = 40.2
    layout.preferredWidth = 10.01
    fitter = box:AddComponent(Game.ContentSizeFitterEx)
    fitter.verticalFit = Engine.FitMode.PreferredSize
  )");
  engine::RunFrame(1 / 60.0);
  Run(R"(
    frame = Engine.SceneObject.New("Frame", canvas.transform)
    frame:SetActive(false)
    frame:AddComponent(Engine.RectTransform).sizeDelta = Engine.Vector2.New(5, 5)
    constraint = frame:AddComponent(Game.RectSizeConstraint)
    constraint._target = box
    constraint.padding = Engine.RectOffset.New(1, 2, 3, 4)
    frame:SetActive(true)
    heard = ""
  )");
  engine::RunFrame(1 / 60.0);
  engine::RunFrame(1 / 60.0);
  auto box = Run("return box").As<Ref<SceneObject>>();
  auto frame = Run("return frame").As<Ref<SceneObject>>();
  auto& boxRect = static_cast<RectTransform&>(box->GetTransform());
  auto& frameRect = static_cast<RectTransform&>(frame->GetTransform());
  EXPECT_EQ(boxRect.GetRect().height, 41);
  EXPECT_TRUE(Run("return fitter").As<Ref<ContentSizeFitterEx>>()->Drives(1));
  EXPECT_FALSE(Run("return fitter").As<Ref<ContentSizeFitterEx>>()->Drives(0));
  // The fitter's layout came before the constraint started listening.
  EXPECT_EQ(frameRect.GetRect().width, 5);

  Run(R"(
    box:GetComponent(Game.RectTransChangeNotifier):AddListener(function(rt)
      heard = heard .. rt.rect.width .. "x" .. rt.rect.height .. " "
    end)
    fitter.horizontalFit = Engine.FitMode.PreferredSize
  )");
  engine::RunFrame(1 / 60.0);
  EXPECT_EQ(boxRect.GetRect().width, 11);
  EXPECT_EQ(frameRect.GetRect().width, 14);
  EXPECT_EQ(frameRect.GetRect().height, 48);
  EXPECT_EQ(Run("return heard").ToString(), "11x41 ");

  // A destroyed constraint is no longer told.
  Run("Engine.Object.Destroy(constraint)");
  engine::RunFrame(1 / 60.0);
  boxRect.SetSizeDelta({30, 30});
  EXPECT_EQ(frameRect.GetRect().width, 14);
  EXPECT_EQ(Run("return heard").ToString(), "11x41 30x30 ");
}

}  // namespace
