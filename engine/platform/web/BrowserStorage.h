#pragma once
// The page's save folder lives in the browser's IndexedDB (mounted before the game starts,
// web/page/save-mount.js); the files the game writes stay in memory until Persist() writes
// them back. Called after each save, so a reload or a closed tab keeps what was saved.

namespace Engine::BrowserStorage {

// Starts writing the page's files back to IndexedDB (the browser finishes it after this
// returns); a call while one is running makes one more run after it.
void Persist();

}  // namespace Engine::BrowserStorage
