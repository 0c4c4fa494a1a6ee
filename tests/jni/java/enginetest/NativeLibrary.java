package enginetest;

// Loads the game library into the VM the way the app does, so that its natives are found by name.
public final class NativeLibrary {
    private NativeLibrary() {}

    public static void load(String path) {
        System.load(path);
    }
}
