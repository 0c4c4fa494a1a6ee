package com.fennix.pellam.template;

import java.util.ArrayList;
import java.util.List;

// Stands in for the app's bridge class: records every call with its arguments, answers the
// queries with fixed values, and can be told to throw.
public final class VWJni {
    public static final String INSTALLED_BUNDLE = "com.example.installed";

    private static final List<String> calls = new ArrayList<>();
    private static String lastText = "";
    private static String albumPath = null;
    private static boolean throwing = false;

    private VWJni() {}

    // Test accessors -------------------------------------------------------------------------

    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    // The UTF-16 units of the last text argument, as hex, to check what really arrived.
    public static synchronized String lastTextUnits() {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < lastText.length(); i++) {
            if (i > 0) out.append(' ');
            out.append(String.format("%04x", (int) lastText.charAt(i)));
        }
        return out.toString();
    }

    public static synchronized void setAlbumPath(String path) { albumPath = path; }

    public static synchronized void setThrowing(boolean on) { throwing = on; }

    // Recording ------------------------------------------------------------------------------

    private static String quote(String s) {
        if (s == null) return "null";
        lastText = s;
        return "\"" + s + "\"";
    }

    private static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            Object a = args[i];
            line.append(a instanceof String || a == null ? quote((String) a) : String.valueOf(a));
        }
        calls.add(line.append(')').toString());
        if (throwing) throw new IllegalStateException("bridge told to throw in " + method);
    }

    // The bridge -----------------------------------------------------------------------------

    public static void showMCAdStickee(boolean show, int position) { record("showMCAdStickee", show, position); }
    public static void loadInmobi() { record("loadInmobi"); }
    public static void showInmobi(boolean show) { record("showInmobi", show); }
    public static void loadAD() { record("loadAD"); }
    public static void removeAD() { record("removeAD"); }
    public static void showAD(boolean show) { record("showAD", show); }
    public static void showMoreApp() { record("showMoreApp"); }
    public static void loadChartBoost() { record("loadChartBoost"); }
    public static void showTJ() { record("showTJ"); }
    public static boolean isCacheRewardedVideo() { record("isCacheRewardedVideo"); return true; }
    public static void loadRewardedVideo() { record("loadRewardedVideo"); }
    public static void showUnityAds() { record("showUnityAds"); }
    public static boolean canShare() { record("canShare"); return true; }
    public static void showPickPhotoWindow() { record("showPickPhotoWindow"); }
    public static void saveToAlbumWithFile(String path) { record("saveToAlbumWithFile", path); }
    public static void shareByEmailWithFile(String path) { record("shareByEmailWithFile", path); }
    public static void showNativeShareUI(String text, String path) { record("showNativeShareUI", text, path); }
    public static void showExitConfirmDlg() { record("showExitConfirmDlg"); }
    public static void moveAdTop() { record("moveAdTop"); }
    public static void moveAdDown() { record("moveAdDown"); }
    public static void showLoadingIndicator() { record("showLoadingIndicator"); }
    public static void hideLoadingIndicator() { record("hideLoadingIndicator"); }
    public static boolean shouldShowReward() { record("shouldShowReward"); return true; }
    public static void loadRewardRequest(String text) { record("loadRewardRequest", text); }
    public static void cancleRewardRequest() { record("cancleRewardRequest"); }
    public static void showADInterstritial() { record("showADInterstritial"); }
    public static void openzantoUrl() { record("openzantoUrl"); }
    public static void addToScreen() { record("addToScreen"); }
    public static void logFlurryTimedEvent(String event) { record("logFlurryTimedEvent", event); }
    public static void logFlurryEvent(String event) { record("logFlurryEvent", event); }
    public static void endFlurryTimedEvent(String event) { record("endFlurryTimedEvent", event); }
    public static void setLocalNotification(int id, String title, String message, int delay) {
        record("setLocalNotification", id, title, message, delay);
    }
    public static void cancelLocalNotification(int id) { record("cancelLocalNotification", id); }
    public static void cancelIssuedNotification(int id) { record("cancelIssuedNotification", id); }
    public static String getAlbumPath() { record("getAlbumPath"); synchronized (VWJni.class) { return albumPath; } }
    public static boolean isVoltcapOpen() { record("isVoltcapOpen"); return true; }
    public static void showVoltcapAlert() { record("showVoltcapAlert"); }
    public static boolean isAppInstalled(String bundleId) {
        record("isAppInstalled", bundleId);
        return INSTALLED_BUNDLE.equals(bundleId);
    }
    public static String getAppVersion() { record("getAppVersion"); return "1.2.3"; }
    public static void showPrivacyPolicy() { record("showPrivacyPolicy"); }
}
