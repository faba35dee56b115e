#include "ui/UIManager.h"

namespace Tovik::Pigmora {

void UIManager::Init() {}
void UIManager::AfterInit() {}
void UIManager::Dispose() {}

Engine::SceneObject* UIManager::Canvas() const { return nullptr; }
void UIManager::SetCanvas(Engine::SceneObject* /*value*/) {}
Engine::UI::CanvasScaler* UIManager::CanvasScaler() const { return nullptr; }
void UIManager::SetCanvasScaler(Engine::UI::CanvasScaler* /*value*/) {}
IUIElement* UIManager::CurrentPage() const { return nullptr; }
void UIManager::SetCurrentPage(IUIElement* /*value*/) {}
void UIManager::SetPage(std::type_index /*page*/, bool /*hideAll*/) {}
void UIManager::DrawPopup(std::type_index /*popup*/, std::any /*message*/, bool /*setMainPriority*/) {}
void UIManager::HidePopup(std::type_index /*popup*/) {}
IUIPopup* UIManager::GetPopup(std::type_index /*popup*/) { return nullptr; }
IUIElement* UIManager::GetPage(std::type_index /*page*/) { return nullptr; }
void UIManager::HideAllPages() {}
void UIManager::HideAllPopups() {}

}  // namespace Tovik::Pigmora
