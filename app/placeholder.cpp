// The window classes arrive here; the library must not be empty meanwhile.
namespace quiltmark { void AppLibraryAnchor() {} }
