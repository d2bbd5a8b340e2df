#pragma once

#include <string>
#include <string_view>

#include "notifications/api/notification.h"

// The short ways to tell the player something. A panel holds the game until it is closed. During a tutorial nothing is
// shown, then or later.

namespace Kolvane {

// Here the text comes first.
void Notify(std::string text, std::string title, NotificationImages image);
void Notify(const Notification_Class& notification);

// Shows the named tree's first node at once.
void StartTree(std::string_view name);
// Lets the named tree's first node wait for its event's condition.
void ArmTree(std::string_view name);

}  // namespace Kolvane
