package com.fennix.pellam.template;

// An older Java layer: most methods missing, one with another signature, one as expected. Loaded
// through a class loader of its own, beside the complete stand-in.
public final class VWJni {
    private VWJni() {}

    public static void showAD(int kind) {}

    public static String getAppVersion() { return "0.9"; }
}
