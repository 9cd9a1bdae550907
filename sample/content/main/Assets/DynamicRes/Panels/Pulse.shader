{ "name": "Test/Pulse", "blend": "Alpha", "properties": { "sm": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1] } }
#vertex
void vertex() { localPosition = (sm * vec4(localPosition, 1.0)).xyz; }
#fragment
vec4 shade() { return texture(_MainTex, uv0.xy) * color * vec4(uv0.x * 0.6 + 0.4, uv0.y * 0.6 + 0.4, sm[2][2] * 1.6, 1.0); }
