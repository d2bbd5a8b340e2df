// CMake wants a source in every target, also while a folder has none.
