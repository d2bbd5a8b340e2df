#pragma once

namespace Kolvane {

class Node;

// For a Panel or Page that needs no manager. It starts hidden, is on the menu stack whenever its object is active, and
// hides itself on its close button and on the back key.
Node Popup(Node screen);
// The same without a close button, for a screen whose own buttons hide it.
Node ClosedByBackKey(Node screen);

}  // namespace Kolvane
