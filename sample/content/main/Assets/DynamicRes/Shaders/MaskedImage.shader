{ "name": "UI/MaskedImage", "blend": "Alpha", "properties": { "_Color": "#FFFFFF", "_MaskTex": null } }
#fragment
vec4 shade() { return texture(_MainTex, uv0.xy) * color * _Color * vec4(1, 1, 1, texture(_MaskTex, uv0.xy).a); }
