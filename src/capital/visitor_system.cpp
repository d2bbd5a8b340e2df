/*
 * Runs the visits: decides when a visitor comes, draws one of the offers, shows it and carries out
 * the player's answer. VisitorChecker spawns a visitor when one is due, and spawning prepares the
 * offer, the figure and the button in turn. A tap opens the message, and both answers end in
 * Leave. AcceptVisitor_ is the state they share: while it is set the checker holds back, and only
 * then do a tap or an answer have an effect.
 */
#include "capital/visitor_system.h"

#include "capital/ui/visitor_views.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

constexpr int kFirstVisitingDay = 2;

// Scholars and soldiers keep their own bodies unless they come from the rival or the ally.
void GiveBody(Potato_Rig_Controller& rig, const VisitorExchange& exchange) {
  if (exchange.RaceOfVisitor == Factions::AlignmentModifiers) return rig.SwitchBody(DataReference::PlayerAlignment());
  if (exchange.RaceOfVisitor == Factions::RivalryModifiers) return rig.SwitchBody(DataReference::PlayerRival());
  if (exchange.TypeOfVisitor == VisitorType::Research || exchange.TypeOfVisitor == VisitorType::Military) return;
  rig.SwitchBody(exchange.RaceOfVisitor);
}

void ShowTerm(const ExchangeTerm& term, Text& text, Image& image) {
  text.SetText(term.text());
  if (const std::string picture = term.Picture(); !picture.empty()) image.SetPicture(picture);
}

class Visitor_Manager final : public IManageVisitors, public DependsOn<IDayPassSystem> {
 public:
  explicit Visitor_Manager(VisitorSystemContainer& container) : container_(container) {
    for (const VisitorExchange& exchange : container.AllVisitors) {
      VisitorDictionary_[exchange.TypeOfVisitor].push_back(exchange);
    }
  }

  void InitializeService() override { StartCheck<VisitorChecker>(*this); }

  const VisitorPotatoRigDictionary& VisitorRigs() const override { return container_->VisitorRigs; }

  void SpawnRandomVisitor() override {
    std::vector candidates = {VisitorType::Diplomatic, VisitorType::Research, VisitorType::Military,
                              VisitorType::PublicRelations};
    // The type is drawn before the offer, so a type with many offers is no likelier to come than
    // one with few. Rival and Alignment join the draw only when the player has such a faction,
    // whose body the visitor may need.
    if (DataReference::PlayerRival() != Factions::NoFaction) candidates.push_back(VisitorType::Rival);
    if (DataReference::PlayerAlignment() != Factions::NoFaction) candidates.push_back(VisitorType::Alignment);
    SpawnVisitorFromType(Random::Pick(candidates));
  }

  void SpawnVisitorFromType(VisitorType type) override {
    const std::vector<VisitorExchange>& exchanges = VisitorDictionary_[type];
    // A type without offers stops here, before AcceptVisitor_ or the message has been touched.
    if (exchanges.empty()) return Log::Warning("No visitor has been selected.");
    const VisitorExchange& exchange = Random::Pick(exchanges);
    PrepareOffer(exchange);
    PrepareFigure(exchange);
    container_->VisitorRenderButton->StartUsingVisitor(type);
  }

  void TapVisitor() override {
    if (!AcceptVisitor_) return;
    Animator& message = *container_->VisitorMessageMenu;
    // Leave sets this same trigger, and one still pending from the last visit could send the
    // message away as it opens.
    message.ResetTrigger("Out");
    message.object().SetActive(true);
  }

  void AcceptVisitorRequest() override {
    // The exchange runs before Leave clears it. A second call finds it empty, so one offer cannot
    // be applied twice.
    if (AcceptVisitor_) AcceptVisitor_();
    Leave();
  }

  void DenyVisitorRequest() override { Leave(); }

 private:
  class VisitorChecker final : public Second20Check {
   public:
    static constexpr int ChecksUntilVisitorAllowed = 2;
    static constexpr int ChecksUntilGuarenteedFire = 6;

    explicit VisitorChecker(Visitor_Manager& manager) : manager_(manager) {}

    void DoCheck() override {
      Log::Info("Visitor checker active");
      if (DataReference::Day() < kFirstVisitingDay || manager_->AcceptVisitor_) return;
      Log::Info("accept visitor is null");
      if (VisitorIsDue()) {
        manager_->SpawnRandomVisitor();
        // The increment below makes this 1, and it stays 1 during the visit because the check
        // returns early while a visitor is present.
        ChecksSinceLastVisitorFire = 0;
      }
      ++ChecksSinceLastVisitorFire;
    }

    int ChecksSinceLastVisitorFire = 100;  // so that the first one comes at once

   private:
    bool VisitorIsDue() const {
      // Once a visitor has left, the next two checks see 1 and 2 and bring nobody. Those that see
      // 3, 4 and 5 leave it to the roll, and the one that sees 6 brings a visitor for certain.
      if (ChecksSinceLastVisitorFire <= ChecksUntilVisitorAllowed) return false;
      return ChecksSinceLastVisitorFire >= ChecksUntilGuarenteedFire || Random::Range(0, 9) == 5;
    }

    Ref<Visitor_Manager> manager_;
  };

  void PrepareOffer(const VisitorExchange& exchange) {
    const ExchangeTerm gain = ExchangeTerm::GainOf(exchange);
    const ExchangeTerm loss = ExchangeTerm::LossOf(exchange);
    // The terms are copied into the function, so accepting applies the very amounts that were
    // shown. The gain comes first, which matters when both sides are potatoes: from 5, gaining 10
    // and paying 12 leaves 3, while paying first would stop at 1 and end at 11.
    AcceptVisitor_ = [gain, loss] {
      gain.Apply();
      loss.Apply();
    };
    container_->RequestTitle->SetText(exchange.Title);
    container_->RequestDescription->SetText(exchange.Description);
    ShowTerm(gain, *container_->GainText, *container_->GainImage);
    ShowTerm(loss, *container_->LossText, *container_->LossImage);
  }

  void PrepareFigure(const VisitorExchange& exchange) {
    for (const auto& [type, rig] : VisitorRigs()) rig->object().SetActive(type == exchange.TypeOfVisitor);
    GiveBody(*VisitorRigs().at(exchange.TypeOfVisitor), exchange);
  }

  void Leave() {
    if (!AcceptVisitor_) return;
    // From here on the checker counts again towards the next visitor.
    AcceptVisitor_ = nullptr;
    container_->VisitorRenderButton->animator->SetTrigger("Out");
    container_->VisitorMessageMenu->SetTrigger("Out");
  }

  Ref<VisitorSystemContainer> container_;
  Dictionary<VisitorType, std::vector<VisitorExchange>> VisitorDictionary_;
  std::function<void()> AcceptVisitor_;  // set exactly while a visitor is present
};

}  // namespace

Shared<IManageVisitors> VisitorSystemContainer::CreateNewSystem() { return MakeShared<Visitor_Manager>(*this); }

}  // namespace Kolvane
