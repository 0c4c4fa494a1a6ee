package com.fennix.pellam.template;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

// The app's view of the remote configuration: natives of the game library. The test side starts
// Java threads that read them while the native side replaces the configuration and the list.
public final class AppConfig {
    private AppConfig() {}

    public static native boolean getIsStickee();
    public static native boolean getIsFriendGame();
    public static native float getFriendGameRate();
    public static native boolean getIsMoreGame();
    public static native float getShowCBRateMiniGame();
    public static native float getShowCBRateGame();
    public static native int getHBannerShowTime();
    public static native int getCustomCBDataTheId();
    public static native String getCustomCBDataName();
    public static native String getCustomCBDataBundleId();
    public static native String getCustomCBDataStoreURL();
    public static native String getCustomCBDataLocalImagePath();
    public static native void setCurrentCustomCBShowed();

    // Test side ------------------------------------------------------------------------------

    private static final List<Thread> threads = new ArrayList<>();
    private static final AtomicInteger problems = new AtomicInteger();
    private static final AtomicInteger shown = new AtomicInteger();
    private static volatile String firstProblem = "";

    private static void problem(String what) {
        if (problems.getAndIncrement() == 0) firstProblem = what;
    }

    // Reads an entry the way the app does, field by field, shows it and marks it; every field must
    // belong to the same entry ("name<id>", "b<id>", "store<id>").
    private static void promote(int rounds) {
        for (int i = 0; i < rounds; i++) {
            int id = getCustomCBDataTheId();
            String name = getCustomCBDataName();
            String bundle = getCustomCBDataBundleId();
            String store = getCustomCBDataStoreURL();
            String path = getCustomCBDataLocalImagePath();
            if (name == null || bundle == null || store == null || path == null) {
                problem("null text");
            } else if (id == -1) {
                if (!name.isEmpty() || !bundle.isEmpty()) problem("texts without an entry: " + name);
            } else if (!name.equals("name" + id) || !bundle.equals("b" + id) || !store.equals("store" + id)
                    || path.isEmpty()) {
                problem("mixed entry " + id + ": " + name + " " + bundle + " " + store + " " + path);
            } else {
                setCurrentCustomCBShowed();
                shown.incrementAndGet();
            }
        }
    }

    // Reads the settings, which must each be one of the values the native side alternates.
    private static void readSettings(int rounds) {
        for (int i = 0; i < rounds; i++) {
            int banner = getHBannerShowTime();
            float rate = getFriendGameRate();
            if (banner != 5 && banner != 7) problem("banner " + banner);
            if (rate != 0.5f && rate != 0.75f) problem("rate " + rate);
            getIsStickee();
            getIsFriendGame();
            getIsMoreGame();
            getShowCBRateMiniGame();
            getShowCBRateGame();
            getCustomCBDataTheId();
        }
    }

    public static synchronized void startReaders(final int rounds) {
        problems.set(0);
        shown.set(0);
        firstProblem = "";
        threads.clear();
        threads.add(new Thread(() -> promote(rounds), "promoter"));
        threads.add(new Thread(() -> readSettings(rounds), "settings"));
        for (Thread t : threads) t.start();
    }

    // Waits for the readers; answers "" when all went well, else the first problem seen.
    public static synchronized String joinReaders() throws InterruptedException {
        for (Thread t : threads) t.join();
        threads.clear();
        if (problems.get() == 0 && shown.get() == 0) return "nothing was shown";
        return problems.get() == 0 ? "" : problems.get() + " problems, first: " + firstProblem;
    }
}
