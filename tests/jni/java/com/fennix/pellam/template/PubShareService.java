package com.fennix.pellam.template;

// What the app reports to the game: natives of the game library.
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave(int result);
    public static native void changeTotalMoney(int total);
    public static native void endDirector();
    public static native void setWritablePaht(String path);
    public static native void didReceiveRewardResponse(boolean ok, String iconUrl, String appName, String appUrl,
                                                       String appId, String localUrl);
    public static native void didFailToReceiveRewardResponse();
    public static native void didCompleteVideo();
    public static native void onUnityAdsVideoCompleted();
    public static native void showWarnVideo();
    public static native void removeWarnVideo();

    // Test side: the same calls from a Java thread of its own.
    public static void setWritablePahtFromThread(final String path) throws InterruptedException {
        Thread t = new Thread(() -> setWritablePaht(path), "writable");
        t.start();
        t.join();
    }

    public static void rewardResponseFromThread(final String a, final String b, final String c, final String d,
                                                final String e) throws InterruptedException {
        Thread t = new Thread(() -> didReceiveRewardResponse(true, a, b, c, d, e), "reward");
        t.start();
        t.join();
    }

    // Runs one of the no-argument reports on a new thread and waits for it.
    public static void callFromThread(final String name) throws InterruptedException {
        Thread t = new Thread(() -> call(name), "report");
        t.start();
        t.join();
    }

    private static void call(String name) {
        switch (name) {
            case "didFailToReceiveRewardResponse": didFailToReceiveRewardResponse(); break;
            case "didCompleteVideo": didCompleteVideo(); break;
            case "onUnityAdsVideoCompleted": onUnityAdsVideoCompleted(); break;
            case "showWarnVideo": showWarnVideo(); break;
            case "removeWarnVideo": removeWarnVideo(); break;
            default: throw new IllegalArgumentException(name);
        }
    }

    // Test side: a Java thread that keeps asking for the bar and for its removal while the native
    // side runs frames; join returns after it has made its requests.
    private static Thread requester;

    public static void startBarRequests(final int rounds) {
        requester = new Thread(() -> {
            for (int i = 0; i < rounds; ++i) {
                showWarnVideo();
                if (i % 3 == 0) removeWarnVideo();
                Thread.yield();
            }
        }, "bar-requests");
        requester.start();
    }

    public static void joinBarRequests() throws InterruptedException {
        requester.join();
    }
}
