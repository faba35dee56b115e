/*
 * Implements the tutorial interface with empty bodies: playing or stopping a tutorial changes
 * nothing, and both getters return null, so callers must check before dereferencing.
 */
#include "services/TutorialManager.h"

namespace Tovik::Tutorial {

void TutorialManager::Init() {}
void TutorialManager::AfterInit() {}
void TutorialManager::Dispose() {}

ITutorial* TutorialManager::ExtraMoveTutorial() const { return nullptr; }
ITutorial* TutorialManager::BaseTutorial() const { return nullptr; }
void TutorialManager::PlayTutorial(Pigmora::Enumerators::TutorialType /*tutorialType*/) {}
void TutorialManager::StopTutotial(Pigmora::Enumerators::TutorialType /*tutorialType*/) {}

}  // namespace Tovik::Tutorial
