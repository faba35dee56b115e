#pragma once
// Who a press of the editing scene belongs to. The controls of the scene and the hint points
// being dragged take their presses; the playfield acts only on the others.

namespace Tovik::Designer {

class IPointerGate {
 public:
  virtual ~IPointerGate() = default;
  // Whether the press that starts, lasts or ends this frame belongs to something other than
  // the playfield. The same answer for every caller within one frame.
  virtual bool IsPointerTaken() = 0;
};

}  // namespace Tovik::Designer
