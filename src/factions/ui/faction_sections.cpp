/*
 * Fills the two parts of the factions menu that tell of a single faction's revolt and modifiers.
 * Each Describe returns a Node that the factions menu builds into its own page, and the build
 * fills the Refs that the managers write to, so the page must be built before a section is
 * enabled. After that, UpdateObject notes the faction and Show copies its record into the widgets.
 */
#include "factions/ui/faction_sections.h"

#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "factions/rebel_manager.h"
#include "factions/ui/faction_widgets.h"
#include "platform/base/format.h"
#include "platform/ui/scroll_view.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// A section is always in sight with its menu, and reopens on the faction that it last showed.
template <class Interface>
class SectionManager : public Interface {
 public:
  void MenuEnable() override { UpdateObject(currentFaction_); }
  void MenuDisable() override {}

  void UpdateObject(Factions faction) override {
    currentFaction_ = faction;
    Show(FactionOf(faction));
  }

 private:
  virtual void Show(const FactionData& record) = 0;

  // The same start as in the factions menu and its highlighted tab. That menu does not pass its
  // faction along when it enables a section, so the starting values have to agree.
  Factions currentFaction_ = Factions::Red;
};

class MenuManager_Rebel final : public SectionManager<IMenuManageRebel> {
 public:
  explicit MenuManager_Rebel(Menu_Rebel& menu) : menu_(menu) {}

 private:
  void Show(const FactionData& record) override {
    menu_.salt->SetText(ToText(record.saltiness));
    menu_.gain->SetText(SignedText(record.SaltGain));
    menu_.progress->SetText(Format("Progress: {0}%", record.RevoltProgress));
    // In the units of the range that Describe gives the bar, 0 to kFullRevoltProgress.
    menu_.rebelSlider->SetValue(static_cast<float>(record.RevoltProgress));
    // The size already holds the unrest multiplier: this is the army that would rise.
    menu_.size->SetText(ToText(record.RevoltSize));
  }

  Menu_Rebel& menu_;
};

class MenuManager_FactionModifier final : public SectionManager<IMenuManageFactionModifier> {
 public:
  explicit MenuManager_FactionModifier(Menu_FactionModifier& menu) : menu_(menu) {}

 private:
  void Show(const FactionData& record) override {
    ShowModifierRows(*menu_.effectListTransform, record.modifierStorage);
    // The new rows are built into the list after the note, so the note is moved back to the end.
    menu_.listNote->SetAsLastSibling();
    // Until sides are taken, the caption stands in for the two attitude rows. Their texts are
    // written even while they are hidden.
    const bool sidesTaken = GetData<FactionOverarchingData>().RivalriesChosen();
    menu_.noEffectText->SetVisible(!sidesTaken);
    menu_.attackAlignmentEffect->SetActive(sidesTaken);
    menu_.attackRivalryEffect->SetActive(sidesTaken);
    // The +2 and the -4 are fixed words; only the faction's name comes from the record.
    menu_.empathyEffect->SetText("+2 Salt for Attacking " + NameOfFaction(record.Alignment));
    menu_.hateEffect->SetText("-4 Salt for Attacking " + NameOfFaction(record.Rival));
  }

  Menu_FactionModifier& menu_;
};

Node Figures(std::string icon, std::string name, Ref<Text>& value) {
  return Column(Cost(std::move(icon)).Into(value), Caption(std::move(name))).Gap(0);
}

// It looks like a modifier's row, but stays when those are replaced.
Node AttitudeRow(std::string name, Ref<GameObject>& row, Ref<Text>& effect) {
  // The name serves twice: "Empathy" is the title and also gives the picture "modifiers/Empathy".
  // Clearing the tag is what keeps the row, since ShowModifierRows destroys the children tagged
  // "UI Effect".
  return ModifierRow("modifiers/" + name, name)
      .Tag("")
      .Into(row)
      .Set<ModifierEffectComponent>([&effect](ModifierEffectComponent& parts) { effect = parts.Description; });
}

}  // namespace

Node Menu_Rebel::Describe() {
  // One bar fills two Refs, the slider and the text on it, and Show sets both from the same
  // progress.
  return Inset(EvenRow(Figures("icons/salt", "Saltiness", salt), Figures("icons/calendar", "Salt each day", gain),
                       Figures("icons/rebellion", "Rebellion size", size)),
               Meter(Palette::kDanger, 0, kFullRevoltProgress).Into(rebelSlider).Into(progress))
      .Name("Rebels");
}

Shared<IMenuManageRebel> Menu_Rebel::CreateManager() { return MakeShared<MenuManager_Rebel>(*this); }

Node Menu_FactionModifier::Describe() {
  // The scroll list itself goes into effectListTransform, so modifier rows become siblings of the
  // children given here.
  return Scroll(Caption("The factions have not taken sides yet.").Into(noEffectText),
                AttitudeRow("Empathy", attackAlignmentEffect, empathyEffect),
                AttitudeRow("Hate", attackRivalryEffect, hateEffect),
                ListNote("The modifiers that events and quarrels give a faction are listed here.").Into(listNote))
      .Name("Modifiers")
      .Gap(12)
      .Set<ScrollView>([](ScrollView& list) { list.wholeRows = true; })
      .Into(effectListTransform);
}

Shared<IMenuManageFactionModifier> Menu_FactionModifier::CreateManager() {
  return MakeShared<MenuManager_FactionModifier>(*this);
}

}  // namespace Kolvane
