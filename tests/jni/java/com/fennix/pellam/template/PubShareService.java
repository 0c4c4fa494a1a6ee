package com.fennix.pellam.template;

// What the app reports to the game: natives of the game library.
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave(int result);
    public static native void changeTotalMoney(int total);
    public static native void endDirector();
    public static native void setWritablePaht(String path);

    // Test side: the same call from a Java thread of its own.
    public static void setWritablePahtFromThread(final String path) throws InterruptedException {
        Thread t = new Thread(() -> setWritablePaht(path), "writable");
        t.start();
        t.join();
    }
}
