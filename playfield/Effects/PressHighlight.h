#pragma once
// The press highlight: while the finger holds a swipe, the blob it started on glows brighter
// (its drops' colours mixed towards white), so the press is answered in its own frame. A look
// only: the drops' logical colours never change, and letting go gives every drop of the blob
// its colour set's colour again.

#include <vector>

#include "playfield/Drop.h"
#include "playfield/Effects/DropBlobs.h"

class PressHighlight {
 public:
  // How far towards white the held blob's colours go.
  static constexpr float kBrighten = 0.35f;

  // Lights the blob of `pressed` among `drops` (drops of its colour chained closer than
  // `linkDistance`). A highlight already on ends first.
  void Begin(const std::vector<Drop*>& drops, const Drop& pressed, float linkDistance);
  // Gives the blob its own colours back; nothing when no highlight is on.
  void End();
  // Every frame while on: the blob's drops brightened from their colours now (a wave still
  // running may recolour one).
  void Apply();

  bool IsOn() const { return _on; }
  // The drops lit (tests).
  std::size_t LitCount() const { return _lit.size(); }

 private:
  DropBlobs _blobs;
  std::vector<DropRef> _lit;
  bool _on = false;
};
