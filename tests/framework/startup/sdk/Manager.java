package com.qelv.proxy;

/** A channel's SDK that remembers what it was told. */
public class Manager {
    private static String heard = "";

    public static void report(String event) {
        if (event.isEmpty()) throw new IllegalArgumentException("事件为空");
        heard += "report " + event + ";";
    }

    public static void setRechargeUrl(String url) { heard += "url " + url + ";"; }
    public static String getLanguage() { return "简体中文"; }
    public static String heard() { return heard; }
    public static String echo(String text) { return text; }
    public static int countCodePoints(String text) { return text.codePointCount(0, text.length()); }
    public static long add(int a, long b) { return a + b; }
    public static double add(float a, double b) { return a + b; }
    public static float half(int value) { return value / 2f; }
    public static boolean not(boolean value) { return !value; }
    public static int divide(int a, int b) { return a / b; }
}
