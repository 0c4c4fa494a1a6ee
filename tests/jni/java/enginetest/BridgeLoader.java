package enginetest;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

// Swaps the calling thread's context class loader for one that sees only the given folder (and
// the platform's classes), so that the native side can be pointed at another set of app classes.
public final class BridgeLoader {
    private static ClassLoader saved;

    private BridgeLoader() {}

    public static void useOnly(String folder) throws Exception {
        Thread thread = Thread.currentThread();
        saved = thread.getContextClassLoader();
        URL[] path = {new File(folder).toURI().toURL()};
        thread.setContextClassLoader(new URLClassLoader(path, ClassLoader.getPlatformClassLoader()));
    }

    public static void restore() {
        Thread.currentThread().setContextClassLoader(saved);
    }
}
