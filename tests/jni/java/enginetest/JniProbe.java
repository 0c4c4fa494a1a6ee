package enginetest;

// Static methods the native side looks up and calls, to check lookups and text conversion.
public final class JniProbe {
    private static int echoes;

    private JniProbe() {}

    public static String echo(String s) {
        echoes++;
        return s;
    }

    public static int echoCount() { return echoes; }

    public static int length(String s) { return s.length(); }

    public static int charAt(String s, int index) { return s.charAt(index); }

    public static int codePointCount(String s) { return s.codePointCount(0, s.length()); }

    // "café", a space and a balloon (outside the BMP), written with escapes to stay encoding-proof.
    public static String balloon() { return "caf\u00e9 \uD83C\uDF88"; }
}
