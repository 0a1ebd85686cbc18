// The one source of the target that builds the precompiled Qt Widgets header; it holds no code of its own.
