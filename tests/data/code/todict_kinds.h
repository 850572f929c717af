@interface user-list_Item : NSObject

@property (nonatomic, assign) int r;

- (id)initWithDictionary:(NSDictionary*)dict;
- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;

@end

@interface objs_Item : NSObject

@property (nonatomic, assign) int q;

- (id)initWithDictionary:(NSDictionary*)dict;
- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;

@end

@interface Te : NSObject

- (id)initWithDictionary:(NSDictionary*)dict;
- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;

@end

@interface To : NSObject

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;
- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;

@end

@interface TRoot : NSObject

@property (nonatomic, assign) char c;
@property (nonatomic, assign) int i;
@property (nonatomic, assign) long long ll;
@property (nonatomic, assign) NSUInteger u;
@property (nonatomic, assign) float f;
@property (nonatomic, assign) double d;
@property (nonatomic, assign) BOOL t;
@property (nonatomic, strong) NSString* text;
@property (nonatomic, strong) NSNull* z;
@property (nonatomic, assign) NSNumber* num;
@property (nonatomic, strong) To* o;
@property (nonatomic, strong) Te* e;
@property (nonatomic, strong) NSMutableDictionary* dict;
@property (nonatomic, strong) NSArray* arr;
@property (nonatomic, strong) NSArray* objs; // array of objs_Item
@property (nonatomic, strong) NSArray* users; // array of user-list_Item
@property (nonatomic, strong) NSString* q"k;
@property (nonatomic, assign) id any;

- (id)initWithDictionary:(NSDictionary*)dict;
- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;

@end

